// Declares a root and two child classes under a nonnull default, where pointers that may be nil
// are marked one by one: nullable on the property, _Nullable on its backing variable. Scalars
// carry no such mark, since nullability applies only to pointers.
NS_ASSUME_NONNULL_BEGIN

@interface list_Item : NSObject
{
    int _id;
    NSString* _Nullable _nick;
}

@property (nonatomic, assign) int id;
@property (nonatomic, strong, nullable) NSString* nick;

- (instancetype)initWithDictionary:(NSDictionary<NSString *, id>*)dict;

@end

@interface To : NSObject
{
    int _a;
}

@property (nonatomic, assign) int a;

- (instancetype)initWithDictionary:(NSDictionary<NSString *, id>*)dict;

@end

@interface TRoot : NSObject
{
    NSString* _s;
    NSNull* _Nullable _z;
    int _n;
    BOOL _b;
    NSArray<NSString *>* _tags;
    NSArray* _nums;
    NSArray<NSNumber *>* _mixed;
    NSArray* _none;
    NSDictionary<NSString *, id>* _d;
    NSMutableDictionary<NSString *, id>* _md;
    To* _o;
    NSArray<list_Item *>* _list; // array of list_Item
    NSMutableArray<NSString *>* _m;
}

@property (nonatomic, strong) NSString* s;
// nullable admits nil besides an NSNull object; the two differ, as NSNull is a real object that
// collections can hold.
@property (nonatomic, strong, nullable) NSNull* z;
@property (nonatomic, assign) int n;
@property (nonatomic, assign) BOOL b;
@property (nonatomic, strong) NSArray<NSString *>* tags;
// Without a type argument the elements read as id, unlike in tags and mixed.
@property (nonatomic, strong) NSArray* nums;
@property (nonatomic, strong) NSArray<NSNumber *>* mixed;
@property (nonatomic, strong) NSArray* none;
@property (nonatomic, strong) NSDictionary<NSString *, id>* d;
@property (nonatomic, strong) NSMutableDictionary<NSString *, id>* md;
@property (nonatomic, strong) To* o;
@property (nonatomic, strong) NSArray<list_Item *>* list; // array of list_Item
@property (nonatomic, strong) NSMutableArray<NSString *>* m;

- (instancetype)initWithDictionary:(NSDictionary<NSString *, id>*)dict;

@end

NS_ASSUME_NONNULL_END
