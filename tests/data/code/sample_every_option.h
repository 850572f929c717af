// Declares a root, its child object and its array item class, each with methods to build it from a
// dictionary or JSON data and to turn it back into either. Under the nonnull default, the object
// properties and their backing variables are marked as possibly nil; the int ones can't be, so
// they have no way to show a missing value as nil. The JSON methods may return nil and take an
// NSError out-parameter, while the dictionary methods are declared to return nonnull. The child
// classes come first because the root names them in its property types.
NS_ASSUME_NONNULL_BEGIN

@interface students_Item : NSObject
{
    NSString* _Nullable _name;
    int _age;
    NSString* _Nullable _address;
    NSString* _Nullable _gender;
    NSArray<NSString *>* _Nullable _subjects;
}

@property (nonatomic, strong, nullable) NSString* name;
@property (nonatomic, assign) int age;
@property (nonatomic, strong, nullable) NSString* address;
@property (nonatomic, strong, nullable) NSString* gender;
@property (nonatomic, strong, nullable) NSArray<NSString *>* subjects;

- (instancetype)initWithDictionary:(NSDictionary<NSString *, id>*)dict;
- (NSDictionary<NSString *, id>*)dictionaryRepresentation;
+ (nullable instancetype)modelWithJSONData:(NSData*)data error:(NSError**)error;
- (nullable NSData*)JSONDataWithError:(NSError**)error;

@end

@interface Tteachers : NSObject
{
    NSString* _Nullable _math;
    NSString* _Nullable _english;
}

@property (nonatomic, strong, nullable) NSString* math;
@property (nonatomic, strong, nullable) NSString* english;

- (instancetype)initWithDictionary:(NSDictionary<NSString *, id>*)dict;
- (NSDictionary<NSString *, id>*)dictionaryRepresentation;
+ (nullable instancetype)modelWithJSONData:(NSData*)data error:(NSError**)error;
- (nullable NSData*)JSONDataWithError:(NSError**)error;

@end

@interface TRoot : NSObject
{
    NSString* _Nullable _term;
    int _grade;
    int _class;
    Tteachers* _Nullable _teachers;
    NSArray* _Nullable _slogans;
    NSArray<students_Item *>* _Nullable _students; // array of students_Item
}

@property (nonatomic, strong, nullable) NSString* term;
@property (nonatomic, assign) int grade;
@property (nonatomic, assign) int class;
@property (nonatomic, strong, nullable) Tteachers* teachers;
// No type argument here, so elements read as id, unlike those of students.
@property (nonatomic, strong, nullable) NSArray* slogans;
@property (nonatomic, strong, nullable) NSArray<students_Item *>* students; // array of students_Item

- (instancetype)initWithDictionary:(NSDictionary<NSString *, id>*)dict;
- (NSDictionary<NSString *, id>*)dictionaryRepresentation;
+ (nullable instancetype)modelWithJSONData:(NSData*)data error:(NSError**)error;
- (nullable NSData*)JSONDataWithError:(NSError**)error;

@end

NS_ASSUME_NONNULL_END
