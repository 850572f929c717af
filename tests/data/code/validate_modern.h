// Declares a root, its owner and its item class, each with methods to build it from a dictionary
// or JSON data and to turn it back into either. The factories with an error parameter may return
// nil, while initWithDictionary and dictionaryRepresentation are declared nonnull. Unmarked
// pointers such as title are nonnull by the region opened here; of the properties, only extra and
// note may be nil.
NS_ASSUME_NONNULL_BEGIN

@interface items_Item : NSObject

@property (nonatomic, assign) int num;
@property (nonatomic, strong, nullable) NSString* extra;

- (instancetype)initWithDictionary:(NSDictionary<NSString *, id>*)dict;
+ (nullable instancetype)modelWithDictionary:(NSDictionary*)dict error:(NSError**)error;
- (NSDictionary<NSString *, id>*)dictionaryRepresentation;
+ (nullable instancetype)modelWithJSONData:(NSData*)data error:(NSError**)error;
- (nullable NSData*)JSONDataWithError:(NSError**)error;

@end

@interface Towner : NSObject

@property (nonatomic, strong) NSString* name;

- (instancetype)initWithDictionary:(NSDictionary<NSString *, id>*)dict;
+ (nullable instancetype)modelWithDictionary:(NSDictionary*)dict error:(NSError**)error;
- (NSDictionary<NSString *, id>*)dictionaryRepresentation;
+ (nullable instancetype)modelWithJSONData:(NSData*)data error:(NSError**)error;
- (nullable NSData*)JSONDataWithError:(NSError**)error;

@end

@interface TRoot : NSObject

@property (nonatomic, strong) NSString* title;
@property (nonatomic, strong, nullable) NSString* note;
@property (nonatomic, strong) Towner* owner;
// Typed elements let the compiler check uses, while the array itself still accepts any object at
// run time.
@property (nonatomic, strong) NSArray<items_Item *>* items; // array of items_Item

- (instancetype)initWithDictionary:(NSDictionary<NSString *, id>*)dict;
+ (nullable instancetype)modelWithDictionary:(NSDictionary*)dict error:(NSError**)error;
- (NSDictionary<NSString *, id>*)dictionaryRepresentation;
+ (nullable instancetype)modelWithJSONData:(NSData*)data error:(NSError**)error;
- (nullable NSData*)JSONDataWithError:(NSError**)error;

@end

NS_ASSUME_NONNULL_END
