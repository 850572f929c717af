// Declares a model tree with explicit backing variables, each named as its property with a leading
// underscore, the name default synthesis looks for. Child classes precede the classes that use
// them.
@interface Tfor : NSObject
{
    int _x;
}

@property (nonatomic, assign) int x;

- (id)initWithDictionary:(NSDictionary*)dict;

@end

@interface To : NSObject
{
    Tfor* _for_;
}

// The word for is a C keyword and can't name a property, hence the trailing underscore; the
// backing variable becomes _for_.
@property (nonatomic, strong) Tfor* for_;

- (id)initWithDictionary:(NSDictionary*)dict;

@end

@interface userList_Item : NSObject
{
    NSString* _class_;
}

@property (nonatomic, strong) NSString* class_;

- (id)initWithDictionary:(NSDictionary*)dict;

@end

@interface TRoot : NSObject
{
    NSString* _firstName2;
    NSString* _firstName;
    NSDictionary* _for_;
    NSDictionary* _ids;
    long long _id;
    double _r;
    NSArray* _userList; // array of userList_Item
    To* _o;
}

@property (nonatomic, strong) NSString* firstName2;
@property (nonatomic, strong) NSString* firstName;
@property (nonatomic, strong) NSDictionary* for_;
@property (nonatomic, strong) NSDictionary* ids;
@property (nonatomic, assign) long long id;
@property (nonatomic, assign) double r;
@property (nonatomic, strong) NSArray* userList; // array of userList_Item
@property (nonatomic, strong) To* o;

- (id)initWithDictionary:(NSDictionary*)dict;

@end

